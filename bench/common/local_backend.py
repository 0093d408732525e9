"""The local backend for the benchmarks that start the real client: started on a free loopback
port, configured through its control paths, stopped at the end."""
import json
import os
import subprocess
import tempfile
import time
import urllib.request


def start_backend(build):
    """(the backend's process, its base address)"""
    port_file = tempfile.NamedTemporaryFile(delete=False)
    port_file.close()
    os.unlink(port_file.name)
    backend = subprocess.Popen([os.path.join(build, "tools/devbackend/devbackend"), "--port", "0",
                                "--port-file", port_file.name], stderr=subprocess.DEVNULL)
    for _ in range(200):
        if os.path.exists(port_file.name) and os.path.getsize(port_file.name) > 0:
            break
        time.sleep(0.05)
    with open(port_file.name) as f:
        port = int(f.read().strip())
    os.unlink(port_file.name)
    return backend, "http://127.0.0.1:%d/" % port


def configure(url, config):
    """Posts the configuration (tools/devbackend/game_backend.h lists its fields)."""
    request = urllib.request.Request(url + "_control/config", data=json.dumps(config).encode(),
                                     headers={"Content-Type": "application/json"})
    urllib.request.urlopen(request, timeout=30).read()


def stop_backend(backend):
    backend.terminate()
    backend.wait()
